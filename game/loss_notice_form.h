#pragma once

#include "result_notice.h"

namespace game {

// The loss notice.
class TForm2 : public ResultNotice {
    Q_OBJECT
public:
    explicit TForm2(TForm1& main);
};

} // namespace game
