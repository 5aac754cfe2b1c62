#pragma once

#include "result_notice.h"

namespace game {

// The win notice.
class TForm3 : public ResultNotice {
    Q_OBJECT
public:
    explicit TForm3(TForm1& main);
};

} // namespace game
