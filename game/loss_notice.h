#pragma once

#include "result_notice.h"

namespace game {

// The loss notice.
class LossNotice : public ResultNotice {
    Q_OBJECT
public:
    explicit LossNotice(GameWindow& main);
};

} // namespace game
