// Places in our Qt layer where tests step in instead of a person. While an answerer of a seam is
// alive, every request passes through it first, the newest answerer first; an answer of nullopt
// hands the request on to the one before it. When nobody answers, the program does the real thing.
#pragma once

#include <functional>
#include <optional>

template <typename TRequest, typename TResult>
class TSeam {
public:
    using TAnswer = std::function<std::optional<TResult>(TRequest request)>;

    class TAnswerer {
    public:
        explicit TAnswerer(TAnswer answer) : Answer(std::move(answer)), Previous(Newest)
        {
            Newest = this;
        }
        ~TAnswerer()
        {
            TAnswerer** link = &Newest;
            while (*link != this)
                link = &(*link)->Previous;
            *link = Previous;
        }
        TAnswerer(const TAnswerer&) = delete;
        TAnswerer& operator=(const TAnswerer&) = delete;

    private:
        friend class TSeam;
        TAnswer Answer;
        TAnswerer* Previous;
    };

    // The first answer given, or nullopt when the request is for the real thing.
    static std::optional<TResult> Ask(TRequest request)
    {
        for (TAnswerer* answerer = Newest; answerer; answerer = answerer->Previous) {
            if (std::optional<TResult> result = answerer->Answer(request))
                return result;
        }
        return std::nullopt;
    }

private:
    static inline TAnswerer* Newest = nullptr;
};
