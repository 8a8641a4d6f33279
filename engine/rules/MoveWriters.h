// What a generation writes for each move its finder finds (MoveFinder.h), for the requests of the
// move list: nothing but how many, the resulting positions, or the positions with paths and texts.
// The five levels' search and perft write their own (SearchMoves.cpp, Perft.cpp), and so does the
// analysis (analysis/MoveGenerator.h).
#pragma once

#include "MoveFinder.h"

#include <algorithm>
#include <cstdint>

// Writes nothing; a writer that needs a step says so by hiding it.
struct TMoveWriter {
    using TList = TMover;
    static constexpr bool CountOnly = false;
    static constexpr bool BothSides = false;
    static constexpr bool NamesSquares = false;
    static constexpr bool QuietBySets = false;

    template <bool White, typename TFinder, typename TSides>
    void Begin(const TFinder&, const TSides&, const TSides&)
    {
    }
    template <typename TFinder>
    void BeginPiece(const TFinder&, int32_t)
    {
    }
    template <typename TFinder>
    void Take(const TFinder&, int32_t)
    {
    }
    template <typename TFinder>
    void Untake(const TFinder&, int32_t)
    {
    }
    template <bool White, typename TFinder, typename TSet>
    bool ManSteps(TFinder&, TSet, TSet)
    {
        return false;
    }
    template <bool White, typename TFinder>
    void Quiet(const TFinder&, int32_t, int32_t, int32_t, int8_t, int8_t)
    {
    }
    template <bool White, typename TFinder>
    void Capture(const TFinder&, int32_t, int32_t, int8_t)
    {
    }
};

// Only how many: no slot is written, so any list with a Count serves.
template <typename TListType = TMover>
struct TCountWriter : TMoveWriter {
    using TList = TListType;
    static constexpr bool CountOnly = true;
};

// The path of a quiet move.
inline void WriteQuietPath(int32_t from, int32_t to, TMovePath& path)
{
    path.Start = static_cast<uint8_t>(from);
    path.StopCount = 1;
    path.TakenCount = 0;
    path.Stops[0] = static_cast<uint8_t>(to);
}

// The path of the capture being searched, ending on square. A capture names as many squares after
// its start as it takes pieces: the squares named for its further jumps, then where it stops.
template <typename TFinder>
void WriteCapturePath(const TFinder& f, int32_t square, TMovePath& path)
{
    const auto depth = static_cast<size_t>(f.Depth);
    path.Start = static_cast<uint8_t>(f.Start);
    path.StopCount = static_cast<uint8_t>(depth);
    path.TakenCount = static_cast<uint8_t>(depth);
    std::copy_n(f.Named.begin() + 1, depth - 1, path.Stops.begin());
    path.Stops[depth - 1] = static_cast<uint8_t>(square);
    std::copy_n(f.Taken.begin(), depth, path.Taken.begin());
}

// The resulting position of each move: a copy of the scratch board with the move applied.
struct TPositionWriter : TMoveWriter {
    template <bool White, typename TFinder>
    TBoardState& Quiet(const TFinder& f, int32_t slot, int32_t from, int32_t to, int8_t code, int8_t counter)
    {
        TBoardState& result = f.List.Positions[static_cast<size_t>(slot)];
        result = f.Scratch;
        result[from] = 0;
        result[to] = code;
        result[f.Board.CounterIndex] = counter;
        return result;
    }

    template <bool White, typename TFinder>
    void Capture(const TFinder& f, int32_t slot, int32_t square, int8_t code)
    {
        TBoardState& result = f.List.Positions[static_cast<size_t>(slot)];
        result = f.Scratch;
        result[f.Start] = 0;
        for (int32_t i = 0; i < f.Depth; ++i)
            result[f.Taken[static_cast<size_t>(i)]] = 0;
        result[square] = code;
        result[f.Board.CounterIndex] = 0;
    }
};

// The position, the path and the text of each move.
struct TPathWriter : TPositionWriter {
    static constexpr bool NamesSquares = true;

    template <bool White, typename TFinder>
    void Quiet(const TFinder& f, int32_t slot, int32_t from, int32_t to, int8_t code, int8_t counter)
    {
        TPositionWriter::Quiet<White>(f, slot, from, to, code, counter);
        WriteQuietPath(from, to, f.List.Paths[static_cast<size_t>(slot)]);
        WriteText(f, slot);
    }

    template <bool White, typename TFinder>
    void Capture(const TFinder& f, int32_t slot, int32_t square, int8_t code)
    {
        TPositionWriter::Capture<White>(f, slot, square, code);
        WriteCapturePath(f, square, f.List.Paths[static_cast<size_t>(slot)]);
        WriteText(f, slot);
    }

private:
    template <typename TFinder>
    static void WriteText(const TFinder& f, int32_t slot)
    {
        f.List.Texts[static_cast<size_t>(slot)] = MoveText(f.Board, f.List.Paths[static_cast<size_t>(slot)]);
    }
};
