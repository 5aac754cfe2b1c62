#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "results_record.h"

#include <QWidget>

#include <array>

namespace game {

class TForm1;

// The statistics window: the results record as it was when the window was opened.
class TForm6 : public QWidget, public forms::Form {
    Q_OBJECT
public:
    explicit TForm6(TForm1& main);

    // The value label of line k of the record (Label<k>) and its name label (Label<16 + k>).
    forms::Label* ValueLabel(int line) const;
    forms::Label* NameLabel(int line) const;

    void FormShow() override;

private:
    TForm1& Main;
    std::array<forms::Label*, ResultLineCount> ValueLabels{};
    std::array<forms::Label*, ResultLineCount> NameLabels{};
};

} // namespace game
