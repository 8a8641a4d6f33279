// A person at the board.
#include "PersonPlayers.h"

#include <utility>

bool TPersonPlayer::Choose(const TPlayerMove& move)
{
    if (!Answer)
        return false;
    // Taken first: the answer may ask this player again.
    const TPlayerAnswer answer = std::exchange(Answer, nullptr);
    answer(move);
    return true;
}
