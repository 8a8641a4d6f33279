// The engine's messages in the window's words: in Russian the same words as the command line's
// (but for FEN positions, which the command line reports in English), in English every one
// translated, and errors raised by the engine written from their codes.
#include "Boards.h"
#include "CliTexts.h"
#include "EngineTexts.h"
#include "Errors.h"
#include "QtTranslations.h"

#include <QRegularExpression>
#include <QTest>

#include <stdexcept>
#include <vector>

namespace {

// One message of every code, with values where the code names some.
std::vector<TMessage> EveryMessage()
{
    std::vector<TMessage> messages;
    for (int code = 0; code <= static_cast<int>(TMessageCode::PdnResultOnBoard); ++code)
        messages.emplace_back(static_cast<TMessageCode>(code), std::vector<std::string>{"7", "1", "0-1"},
                              std::vector<TMessage>{TMessage(TMessageCode::PdnFenSide)});
    return messages;
}

TPdnError MoveError(std::optional<TMessageCode> partialRules)
{
    TPdnError error;
    error.MoveNumber = 2;
    error.MoveText = "c3-b4";
    error.Reason = TMessage(TMessageCode::PdnIllegalMove);
    error.PartialRules = partialRules;
    return error;
}

bool HasCyrillic(const QString& text)
{
    return text.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]")));
}

}  // namespace

class EngineTextsTests : public QObject {
    Q_OBJECT

private slots:
    void russianAsTheCommandLineWritesIt()
    {
        QVERIFY(UseLanguage(TLanguage::Russian));
        for (const TMessage& message : EveryMessage()) {
            if (message.Code >= TMessageCode::FenBadPiece && message.Code <= TMessageCode::FenLists)
                continue;
            QCOMPARE(TEngineTexts::Message(message), QString::fromStdString(CliTexts::MessageText(message)));
        }
        for (const TPdnError& error : {MoveError(std::nullopt), MoveError(TMessageCode::PdnItalianRules),
                                       TPdnError{0, "", TMessage(TMessageCode::PdnCutInTag), std::nullopt}}) {
            QCOMPARE(TEngineTexts::PdnError(error), QString::fromStdString(CliTexts::PdnErrorText(error)));
        }
    }

    void everyMessageInEnglish()
    {
        QVERIFY(UseLanguage(TLanguage::English));
        for (const TMessage& message : EveryMessage()) {
            const QString text = TEngineTexts::Message(message);
            QVERIFY2(!text.isEmpty() && !HasCyrillic(text), qPrintable(text));
        }
        QCOMPARE(TEngineTexts::PdnError(MoveError(std::nullopt)),
                 QString("Move 2 \"c3-b4\": there is no such move in this position."));
        QCOMPARE(TEngineTexts::Message({TMessageCode::PdnResultOnBoard, {"1", "0", "0-1"}}),
                 QString("In the last position Black has no move, White won; the result \"0-1\" of the file is "
                         "not taken."));
        QVERIFY(UseLanguage(TLanguage::Russian));
    }

    // The engine's exceptions by their codes and figures; others by their own text.
    void errorsFromTheirCodes()
    {
        QVERIFY(UseLanguage(TLanguage::English));
        try {
            CreateBoard(3, 8, 1);
            QFAIL("a 3x8 board was made");
        } catch (const std::exception& error) {
            QCOMPARE(TEngineTexts::Error(error), QString("Wrong parameters for a new board: width=3 height=8"));
            QCOMPARE(TEngineTexts::Error(std::current_exception()), TEngineTexts::Error(error));
        }
        QCOMPARE(TEngineTexts::Error(std::runtime_error("out of memory")), QString("out of memory"));
        QCOMPARE(TEngineTexts::Error(std::exception_ptr()), QString());
        QVERIFY(UseLanguage(TLanguage::Russian));
    }
};

QTEST_MAIN(EngineTextsTests)
#include "EngineTextsTests.moc"
