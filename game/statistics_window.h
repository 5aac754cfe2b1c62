#pragma once

#include "forms/form.h"
#include "forms/label.h"
#include "results_record.h"

#include <QWidget>

#include <array>

namespace game {

class GameWindow;

// The statistics window: the results record as it was when the window was opened.
class StatisticsWindow : public QWidget, public forms::Form {
    Q_OBJECT
public:
    explicit StatisticsWindow(GameWindow& main);

    // The value label of line k of the record and its name label.
    forms::Label* ValueLabel(int line) const;
    forms::Label* NameLabel(int line) const;

    void Showing() override;

private:
    GameWindow& Main;
    std::array<forms::Label*, ResultLineCount> ValueLabels{};
    std::array<forms::Label*, ResultLineCount> NameLabels{};
};

} // namespace game
