#include "CountForms.h"

TCountForm RussianCountForm(int64_t count)
{
    const int64_t units = count < 0 ? -count : count;
    const int64_t lastTwo = units % 100;
    const int64_t last = units % 10;
    // 11 to 14 end as 1 to 4 but read as "одиннадцать ходов".
    if (lastTwo >= 11 && lastTwo <= 14)
        return TCountForm::Many;
    if (last == 1)
        return TCountForm::One;
    if (last >= 2 && last <= 4)
        return TCountForm::Few;
    return TCountForm::Many;
}
