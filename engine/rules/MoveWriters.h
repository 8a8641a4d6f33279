// What a generation writes for each move its finder finds (MoveFinder.h), for the requests of the
// move list: nothing but how many, the resulting positions, or the positions with paths and texts.
// The search and perft write their own (SearchMoves.cpp, Perft.cpp).
#pragma once

#include "MoveFinder.h"

#include <algorithm>
#include <cstdint>

// Writes nothing; a writer that needs a step says so by hiding it.
struct TMoveWriter {
    static constexpr bool CountOnly = false;
    static constexpr bool BothSides = false;
    static constexpr bool NamesSquares = false;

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
    template <typename TFinder>
    void Quiet(const TFinder&, int32_t, int32_t, int32_t, int8_t, int8_t)
    {
    }
    template <typename TFinder>
    void Capture(const TFinder&, int32_t, int32_t, int8_t)
    {
    }
};

// Only how many: no slot is written.
struct TCountWriter : TMoveWriter {
    static constexpr bool CountOnly = true;
};

// The resulting position of each move: a copy of the scratch board with the move applied.
struct TPositionWriter : TMoveWriter {
    template <typename TFinder>
    TBoardState& Quiet(const TFinder& f, int32_t slot, int32_t from, int32_t to, int8_t code, int8_t counter)
    {
        TBoardState& result = f.Mover.Positions[static_cast<size_t>(slot)];
        result = f.Scratch;
        result[from] = 0;
        result[to] = code;
        result[f.Board.CounterIndex] = counter;
        return result;
    }

    template <typename TFinder>
    void Capture(const TFinder& f, int32_t slot, int32_t square, int8_t code)
    {
        TBoardState& result = f.Mover.Positions[static_cast<size_t>(slot)];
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

    template <typename TFinder>
    void Quiet(const TFinder& f, int32_t slot, int32_t from, int32_t to, int8_t code, int8_t counter)
    {
        TPositionWriter::Quiet(f, slot, from, to, code, counter);
        TMovePath& path = f.Mover.Paths[static_cast<size_t>(slot)];
        path.Start = static_cast<uint8_t>(from);
        path.StopCount = 1;
        path.TakenCount = 0;
        path.Stops[0] = static_cast<uint8_t>(to);
        WriteText(f, slot);
    }

    // A capture names as many squares after its start as it takes pieces: the squares named for
    // its further jumps, then where it stops.
    template <typename TFinder>
    void Capture(const TFinder& f, int32_t slot, int32_t square, int8_t code)
    {
        TPositionWriter::Capture(f, slot, square, code);
        TMovePath& path = f.Mover.Paths[static_cast<size_t>(slot)];
        const auto depth = static_cast<size_t>(f.Depth);
        path.Start = static_cast<uint8_t>(f.Start);
        path.StopCount = static_cast<uint8_t>(depth);
        path.TakenCount = static_cast<uint8_t>(depth);
        std::copy_n(f.Named.begin() + 1, depth - 1, path.Stops.begin());
        path.Stops[depth - 1] = static_cast<uint8_t>(square);
        std::copy_n(f.Taken.begin(), depth, path.Taken.begin());
        WriteText(f, slot);
    }

private:
    template <typename TFinder>
    static void WriteText(const TFinder& f, int32_t slot)
    {
        f.Mover.Texts[static_cast<size_t>(slot)] = MoveText(f.Board, f.Mover.Paths[static_cast<size_t>(slot)]);
    }
};
