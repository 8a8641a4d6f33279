// The turn loop with players the test answers for: who is asked, which answers count, and a move
// the owner refuses.
#include "MainLoops.h"
#include "PersonPlayers.h"
#include "TestSupport.h"
#include "TurnLoops.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Keeps every answer it is handed; the test answers through any of them.
class TKeptAnswers final : public TPlayer {
public:
    void Ask(const TPlayerRequest& request) override { Answers.push_back(request.Answer); }
    void Stop() override { ++Stops; }
    bool Thinking() const override { return false; }

    std::vector<TPlayerAnswer> Answers;
    int Stops = 0;
};

// The legal move of game's position with this text.
TPlayerMove LegalMove(TGame& game, const std::string& text)
{
    const TMoveList moves = Generate(game, game.Position);
    for (size_t i = 0; i < moves.Texts.size(); ++i) {
        if (moves.Texts[i] == text)
            return {.Ok = true, .Path = moves.Paths[i], .Position = moves.Positions[i]};
    }
    throw std::invalid_argument("no such move: " + text);
}

// The Russian start between two players the test answers for, and the moves played.
struct TLoopFixture {
    std::unique_ptr<TGame> Game = MakeGame();
    TMainLoop Loop;
    TKeptAnswers White;
    TKeptAnswers Black;
    TTurnLoop Turns{*Game, Loop.Poster()};
    std::vector<std::string> Played;

    TLoopFixture()
    {
        Turns.SetPlayers(&White, &Black);
        Turns.Moved = [this](const TPlayerMove& move) { Played.push_back(MoveText(*Game->Board, move.Path).Str()); };
    }
};

TEST(TurnLoop, APersonAnswersOnlyWhenAskedAndTheOtherSideIsAskedNext)
{
    TLoopFixture f;
    TPersonPlayer person;
    f.Turns.SetPlayers(&person, &f.Black);
    const TPlayerMove c3d4 = LegalMove(*f.Game, "c3-d4");
    EXPECT_FALSE(person.Choose(c3d4));

    f.Turns.Ask();
    EXPECT_EQ(f.Turns.Asked(), &person);
    EXPECT_TRUE(person.Thinking());
    EXPECT_TRUE(person.Choose(c3d4));

    EXPECT_EQ(f.Played, (std::vector<std::string>{"c3-d4"}));
    EXPECT_FALSE(person.Thinking());
    EXPECT_EQ(f.Turns.Asked(), &f.Black);
    EXPECT_EQ(f.Black.Answers.size(), 1u);
    EXPECT_EQ(f.Turns.LegalMoves().Count, 7);
}

// A player asked again answers the new question; what it answers to the old one is dropped, as is
// any answer after a stop.
TEST(TurnLoop, OnlyTheAnswerToTheLastQuestionIsPlayed)
{
    TLoopFixture f;
    const TPlayerMove c3d4 = LegalMove(*f.Game, "c3-d4");
    const TPlayerMove a3b4 = LegalMove(*f.Game, "a3-b4");

    f.Turns.Ask();
    f.Turns.Ask();
    ASSERT_EQ(f.White.Answers.size(), 2u);
    EXPECT_EQ(f.White.Stops, 1);
    f.White.Answers[0](c3d4);
    EXPECT_TRUE(f.Played.empty());
    f.White.Answers[1](a3b4);
    EXPECT_EQ(f.Played, (std::vector<std::string>{"a3-b4"}));

    f.Turns.Stop();
    ASSERT_EQ(f.Black.Answers.size(), 1u);
    f.Black.Answers[0](LegalMove(*f.Game, "b6-a5"));
    EXPECT_EQ(f.Played.size(), 1u);
    EXPECT_EQ(f.Turns.Asked(), nullptr);
}

// The owner refuses a move (it cannot write its text): the game stays as it was, nothing is asked
// any more, and the failure says why.
TEST(TurnLoop, AMoveTheOwnerRefusesLeavesTheGameAsItWas)
{
    TLoopFixture f;
    f.Turns.Moved = [](const TPlayerMove&) { throw std::runtime_error("refused"); };
    std::exception_ptr failure;
    f.Turns.Failed = [&](std::exception_ptr error) { failure = error; };
    const TBoardState start = f.Game->Position;

    f.Turns.Ask();
    f.White.Answers[0](LegalMove(*f.Game, "c3-d4"));

    EXPECT_EQ(f.Game->Position, start);
    EXPECT_EQ(f.Turns.Plies(), 0);
    EXPECT_EQ(f.Turns.LegalMoves().Count, 7);
    EXPECT_EQ(f.Turns.LegalMoves().Positions[0][f.Game->Board->SideIndex], 1);
    EXPECT_EQ(f.Turns.Asked(), nullptr);
    EXPECT_TRUE(f.Black.Answers.empty());
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);

    // A failed player says so without an error of its own.
    failure = std::make_exception_ptr(std::logic_error("unset"));
    f.Turns.Ask();
    f.White.Answers[1]({});
    EXPECT_FALSE(failure);
}

}  // namespace
