#pragma once

#include "result_notice.h"

namespace game {

// The win notice.
class WinNotice : public ResultNotice {
    Q_OBJECT
public:
    explicit WinNotice(GameWindow& main);
};

} // namespace game
