// Helpers for the settings dialog: a dialog opened on a game, the status line's expected texts,
// and what the preview shows.
#pragma once

#include "BoardSet.h"
#include "BoardViews.h"
#include "Controls.h"
#include "Edits.h"
#include "StandardGames.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

// A settings dialog as Execute opens it on game (the dialog is not shown).
struct TOpenSettings {
    std::unique_ptr<TGame> Game = CreateStandardGame(0);
    TBoardSettings Dialog;

    TOpenSettings() { Dialog.Open(*Game); }

    const TBoard& EditBoard() const { return *Dialog.EditedGame()->Board; }
};

// Typing a value into an edit: its text is replaced as a whole.
inline void Type(TEdit* edit, const QString& text)
{
    edit->setText(text);
}

inline QString WidthMessage()
{
    return QStringLiteral("Ширина должна быть в пределах от 4 до 14.");
}

inline QString HeightMessage()
{
    return QStringLiteral("Высота должна быть в пределах от 4 до 14.");
}

inline QString NotAnInteger(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

// What the preview shows.
enum class TPreview { Hidden, EmptyBoard, StartingPosition };

inline TPreview PreviewOf(const TBoardSettings& dialog)
{
    if (Find<QFrame>(dialog, "BoardPanel")->isHidden())
        return TPreview::Hidden;
    return dialog.PreviewShowsPieces() ? TPreview::StartingPosition : TPreview::EmptyBoard;
}

// Nothing is left half-way: a valid board typed now is built and shown.
inline void VerifyRebuildsAgain(TOpenSettings& open)
{
    Type(Find<TEdit>(open.Dialog, "Edit1"), "9");
    Type(Find<TEdit>(open.Dialog, "Edit2"), "9");
    Type(Find<TEdit>(open.Dialog, "Edit3"), "3");
    QCOMPARE(open.EditBoard().Width, 9);
    QCOMPARE(open.EditBoard().Height, 9);
    QCOMPARE(PreviewOf(open.Dialog), TPreview::StartingPosition);
}

// Men of each colour in the copy's position.
inline std::pair<int, int> MenOf(const TGame& game)
{
    int white = 0;
    int black = 0;
    for (int32_t square = 0; square < game.Board->SquareCount; ++square) {
        white += game.Position[square] == game.WhiteMan;
        black += game.Position[square] == game.BlackMan;
    }
    return {white, black};
}

// The men of each colour a starting position has: every dark square of the bottom and the top
// (height - free rows) / 2 rows.
inline std::pair<int, int> StartingMen(const TGame& game)
{
    const TBoard& board = *game.Board;
    const int rows = (board.Height - game.FreeRows) / 2;
    auto darkSquares = [&board](int32_t fromRow, int32_t toRow) {
        int count = 0;
        for (int32_t row = fromRow; row < toRow; ++row) {
            for (int32_t column = 0; column < board.Width; ++column)
                count += IsPlayable(board, {column, row}) ? 1 : 0;
        }
        return count;
    };
    return {darkSquares(0, rows), darkSquares(board.Height - rows, board.Height)};
}

// The rule boxes' states as 0s and 1s, in the order of the rule bytes.
inline QString RuleBoxStates(const TBoardSettings& dialog)
{
    QString states;
    for (const QCheckBox* box : dialog.RuleBoxes())
        states += box->isChecked() ? '1' : '0';
    return states;
}
