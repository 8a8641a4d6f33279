// The checks of the settings dialog's board page, free of widgets: what typed text means as a
// number, the range of a board side and the free rows that fit a board's height.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

// No board allows more free rows: height 14 leaves one row of men each at 12.
inline constexpr int32_t MaxFreeRows = 12;

// Decimal digits with an optional leading sign and nothing else (no blanks), within 32 bits.
std::optional<int32_t> ParseInteger(std::string_view text);

// The status line's text for a text that does not convert.
QString NotAnIntegerMessage(const QString& text);

// The complaint about a board side outside 4..14 (format: the width or the height message, %1 and
// %2 the bounds), or empty when it fits.
QString SideComplaint(int32_t side, const QString& format);

// The first complaint about freeRows on a board of that height, or empty when they fit:
// parity first, then at least one, then below the height.
QString FreeRowsComplaint(int32_t freeRows, int32_t height);

// The step of the free rows' arrows: 2 from a value of the height's parity, 1 onto it.
int32_t FreeRowsStep(int32_t value, int32_t height);
