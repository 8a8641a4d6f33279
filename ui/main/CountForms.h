// Which form a Russian noun takes after a count: "1 ход", "2 хода", "5 ходов", "21 ход".
#pragma once

#include <cstdint>

enum class TCountForm : uint8_t {
    One,   // 1, 21, 101, ...: "ход"
    Few,   // 2 to 4, 22 to 24, ...: "хода"
    Many   // 0, 5 to 20, 25 to 30, 111 to 114, ...: "ходов"
};

TCountForm RussianCountForm(int64_t count);
