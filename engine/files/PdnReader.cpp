// Reading PDN text into games of tags, move texts and a result.
#include "PdnReader.h"


#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_set>

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = Lower(c);
    return lower;
}

// Control bytes other than line ends and tabs mean the file is not text. A trailing DOS end-of-file
// mark is tolerated.
bool LooksBinary(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0x1A && i + 1 == text.size())
            continue;
        if ((c < 0x20 && !IsSpace(static_cast<char>(c))) || c == 0x7F)
            return true;
    }
    return false;
}

// Walks the text once, cutting it into games. Variations are skipped with a depth counter, so
// nesting costs no stack.
class TScanner {
public:
    TScanner(std::string_view text, std::vector<TPdnGame>& games) : Text(text), Games(games) {}

    void Run()
    {
        while (At < Text.size()) {
            const char c = Text[At];
            if (IsSpace(c)) {
                ++At;
            } else if (c == '\\') {
                SkipEscapedLineEnd();
            } else if (c == '{') {
                ReadComment('}');
            } else if (c == ';') {
                ReadComment('\n');
            } else if (c == '%' && (At == 0 || Text[At - 1] == '\n')) {
                SkipPast('\n');
            } else if (c == '(') {
                ++VariationDepth;
                ++At;
            } else if (c == ')') {
                if (VariationDepth > 0)
                    --VariationDepth;
                ++At;
            } else if (c == '[' && (VariationDepth == 0 || At == 0 || Text[At - 1] == '\n')) {
                // A tag at the start of a line ends any variation left open by a damaged file.
                VariationDepth = 0;
                ReadTag();
            } else {
                const std::string_view word = ReadWord();
                if (VariationDepth == 0)
                    TakeWord(word);
            }
        }
        FinishGame();
    }

private:
    std::string_view Text;
    std::vector<TPdnGame>& Games;
    size_t At = 0;
    size_t VariationDepth = 0;
    TPdnGame Current;
    bool CurrentHasContent = false;
    // A move such as "1-" whose second square comes as the next word ("1- 6").
    bool OpenMove = false;
    // The current game's tag names in lower case.
    std::unordered_set<std::string> TagNames;

    void SkipPast(char end)
    {
        const size_t found = Text.find(end, At);
        At = found == std::string_view::npos ? Text.size() : found + 1;
    }

    // A comment of the main line belongs to the move before it, or to the game before its first
    // move; those of variations, and any outside a game, are dropped.
    void ReadComment(char end)
    {
        const size_t start = At + 1;
        SkipPast(end);
        if (VariationDepth > 0 || !CurrentHasContent)
            return;
        std::string text;
        for (size_t i = start; i < At && Text[i] != end; ++i) {
            // A line comment may hold the brace that would end it once written in braces, and
            // one at the end of the text the end-of-file mark.
            const char c = Text[i] == '}' ? ')' : Text[i] == '\x1A' ? ' ' : Text[i];
            if (!IsSpace(c))
                text += c;
            else if (!text.empty() && text.back() != ' ')
                text += ' ';
        }
        if (!text.empty() && text.back() == ' ')
            text.pop_back();
        if (text.empty())
            return;
        std::string& comment = Current.Moves.empty() ? Current.Comment : Current.Notes.back().Comment;
        if (!comment.empty())
            comment += ' ';
        comment += text;
    }

    // Some exports write the two characters "\r" (or "\n") where a line should end.
    void SkipEscapedLineEnd()
    {
        At += At + 1 < Text.size() && (Text[At + 1] == 'r' || Text[At + 1] == 'n') ? 2 : 1;
    }

    std::string_view ReadWord()
    {
        const size_t start = At;
        while (At < Text.size()) {
            const char c = Text[At];
            if (IsSpace(c) || c == '{' || c == '}' || c == '(' || c == ')' || c == '[' || c == ';' ||
                c == '\\' || (c == '$' && At > start))
                break;
            ++At;
        }
        if (At == start)  // a stray '}' or ']'
            ++At;
        return Text.substr(start, At - start);
    }

    void FinishGame()
    {
        if (CurrentHasContent)
            Games.push_back(std::move(Current));
        Current = TPdnGame{};
        CurrentHasContent = false;
        OpenMove = false;
        TagNames.clear();
    }

    // [Name "value"]; a damaged tag (no quotes, no closing bracket) ends at the end of its line,
    // and one the end of the text cuts marks its game. Each character is looked at once, so a file
    // of many tags reads in one pass.
    void ReadTag()
    {
        if (!Current.Moves.empty() || !Current.Terminator.empty())
            FinishGame();
        ++At;
        const size_t nameStart = At;
        SkipUntil("\"]\n");
        if (At == Text.size()) {
            MarkCutInTag();
            return;
        }
        if (Text[At] != '"') {
            At += Text[At] == ']' ? 1 : 0;
            return;
        }
        TPdnTag tag;
        tag.Name = Trim(Text.substr(nameStart, At - nameStart));
        // A game of tags alone, with no terminator, ends where a tag it already has comes again.
        std::string key = LowerCase(tag.Name);
        if (TagNames.count(key) != 0)
            FinishGame();
        TagNames.insert(std::move(key));
        ++At;
        // No value spans a line end, a CR of CRLF or of old Mac files included.
        while (At < Text.size() && Text[At] != '"' && Text[At] != '\n' && Text[At] != '\r') {
            if (Text[At] == '\\' && At + 1 < Text.size() && (Text[At + 1] == '"' || Text[At + 1] == '\\'))
                ++At;
            tag.Value += Text[At];
            ++At;
        }
        SkipUntil("]\r\n");
        Current.Tags.push_back(std::move(tag));
        CurrentHasContent = true;
        if (At == Text.size())
            MarkCutInTag();
        else
            At += Text[At] == ']' ? 1 : 0;
    }

    // Moves At to the first of stops, or to the end of the text.
    void SkipUntil(std::string_view stops)
    {
        while (At < Text.size() && stops.find(Text[At]) == std::string_view::npos)
            ++At;
    }

    // The file ends before the tag's closing bracket: it was cut short.
    void MarkCutInTag()
    {
        Current.CutInTag = true;
        CurrentHasContent = true;
    }

    // The six NAGs of a move's quality stand for its sign; the others are dropped.
    void TakeNag(std::string_view number)
    {
        static constexpr std::array<std::string_view, 7> signs = {"", "!", "?", "!!", "??", "!?", "?!"};
        if (number.size() != 1 || number[0] < '1' || number[0] > '6' || Current.Notes.empty())
            return;
        std::string& sign = Current.Notes.back().Sign;
        if (sign.empty())
            sign = signs[static_cast<size_t>(number[0] - '0')];
    }

    static std::string Trim(std::string_view s)
    {
        while (!s.empty() && IsSpace(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && IsSpace(s.back()))
            s.remove_suffix(1);
        return std::string(s);
    }

    void TakeWord(std::string_view word)
    {
        if (word.empty())
            return;
        if (word[0] == '$') {
            TakeNag(word.substr(1));
            return;
        }
        // A lone "-" ends a game of unknown result, unless it is the dash of a padded move.
        const std::string_view result = OpenMove && word == "-" ? std::string_view() : PdnResultWord(word);
        if (!result.empty()) {
            if (Current.Terminator.empty())
                Current.Terminator = std::string(result);
            CurrentHasContent = true;
            FinishGame();
            return;
        }
        // A move number ("12.", "6...", "1.33-28"): digits followed by dots.
        size_t digits = 0;
        while (digits < word.size() && IsDigit(word[digits]))
            ++digits;
        if (digits < word.size() && word[digits] == '.') {
            word.remove_prefix(digits);
            while (!word.empty() && word[0] == '.')
                word.remove_prefix(1);
            OpenMove = false;
            if (word.empty())
                return;
        }
        size_t signStart = word.size();
        while (signStart > 0 && (word[signStart - 1] == '!' || word[signStart - 1] == '?'))
            --signStart;
        const std::string_view sign = word.substr(signStart);
        word.remove_suffix(sign.size());
        if (word.empty()) {
            // A sign written apart from its move.
            if (!Current.Notes.empty())
                Current.Notes.back().Sign += sign;
            return;
        }
        if (word == "...")
            return;
        if (OpenMove && !Current.Moves.empty()) {
            Current.Moves.back() += word;
        } else {
            Current.Moves.emplace_back(word);
            Current.Notes.emplace_back();
        }
        Current.Notes.back().Sign += sign;
        OpenMove = IsPdnMoveSeparator(Current.Moves.back().back());
        CurrentHasContent = true;
    }
};

}  // namespace

std::string_view PdnResultWord(std::string_view word)
{
    struct TResultWord {
        std::string_view Written;
        std::string_view Usual;
    };
    static constexpr std::array<TResultWord, 15> results = {{
        {"1-0", "1-0"}, {"0-1", "0-1"}, {"1/2-1/2", "1/2-1/2"}, {"2-0", "2-0"}, {"0-2", "0-2"},
        {"1-1", "1-1"}, {"0-0", "0-0"}, {"*", "*"}, {"½-½", "½-½"},
        // Scores with a colon, as some exporters write them, and a dash for an unknown result.
        {"2:0", "2-0"}, {"0:2", "0-2"}, {"1:1", "1-1"}, {"1:0", "1-0"}, {"0:1", "0-1"}, {"-", "*"},
    }};
    for (const TResultWord& result : results) {
        if (word == result.Written)
            return result.Usual;
    }
    return {};
}

bool IsPdnMoveSeparator(char c)
{
    return c == '-' || c == 'x' || c == 'X' || c == ':';
}

bool SameTagName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

const std::string* TPdnGame::Tag(std::string_view name) const
{
    for (const TPdnTag& tag : Tags) {
        if (SameTagName(tag.Name, name))
            return &tag.Value;
    }
    return nullptr;
}

bool ReadPdn(std::string_view text, std::vector<TPdnGame>& games, TMessage& error)
{
    games.clear();
    if (text.size() > MaxPdnTextSize) {
        error = {TMessageCode::PdnTooLarge};
        return false;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    if (LooksBinary(text)) {
        error = {TMessageCode::PdnBinary};
        return false;
    }
    TScanner(text, games).Run();
    if (games.empty()) {
        error = {TMessageCode::PdnNoGames};
        return false;
    }
    return true;
}

bool ReadPdnFile(const std::string& path, std::string& text, TMessage& error)
{
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, ignored) || !file) {
        error = {TMessageCode::PdnCannotRead, {path}};
        return false;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0) {
        error = {TMessageCode::PdnCannotRead, {path}};
        return false;
    }
    if (static_cast<uint64_t>(size) > MaxPdnTextSize) {
        error = {TMessageCode::PdnTooLarge};
        return false;
    }
    file.seekg(0, std::ios::beg);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = {TMessageCode::PdnCannotRead, {path}};
        return false;
    }
    return true;
}
