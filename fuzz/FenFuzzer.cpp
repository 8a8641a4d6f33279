// Positions as text, in both forms: a FEN of square names, and PDN's FEN with numbers or names in
// any numbering. A FEN that reads writes back to a FEN that reads to the same position and
// writes the same text again.
#include "FuzzBytes.h"

#include "Fen.h"
#include "PdnFen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct TFenForm {
    bool Pdn = false;
    TPdnNotation Notation;
};

// One byte: PDN's FEN or ours, then the PDN notation's numbers, numbering and colours.
TFenForm TakeForm(TFuzzBytes& bytes)
{
    const uint8_t bits = bytes.Next();
    TFenForm form;
    form.Pdn = bits & 1;
    form.Notation.Numeric = bits >> 1 & 1;
    form.Notation.Numbering = static_cast<TPdnNumbering>((bits >> 2 & 3) % 3);
    form.Notation.FirstMoverIsBlack = bits >> 4 & 1;
    return form;
}

bool Read(const TGame& game, const TFenForm& form, std::string_view fen, TBoardState& position)
{
    TMessage error;
    return form.Pdn ? ReadPdnFen(game, form.Notation, fen, position, error) : ParseFen(game, fen, position, error);
}

std::string Write(const TGame& game, const TFenForm& form, const TBoardState& position)
{
    return form.Pdn ? WritePdnFen(game, form.Notation, position) : WriteFen(game, position);
}

[[noreturn]] void Fail(const char* what, const std::string& fen, const std::string& written)
{
    std::fprintf(stderr, "%s\n  read:    %s\n  written: %s\n", what, fen.c_str(), written.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFuzzBytes bytes(data, size);
    const auto game = TakeGame(bytes);
    const TFenForm form = TakeForm(bytes);
    const std::string fen(bytes.Rest());

    TBoardState position;
    if (!Read(*game, form, fen, position))
        return 0;
    const std::string written = Write(*game, form, position);
    TBoardState reread;
    if (!Read(*game, form, written, reread))
        Fail("the written FEN does not read", fen, written);
    if (reread != position)
        Fail("the written FEN reads to another position", fen, written);
    if (Write(*game, form, reread) != written)
        Fail("the FEN read back writes another text", fen, written);
    return 0;
}
