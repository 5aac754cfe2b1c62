#pragma once

#include "level_counts.h"

#include <QWidget>

namespace editor {

// Records of each level as bars: a level with none in red, since no game can start without one; one
// with too few for variety marked.
class LevelChart : public QWidget {
    Q_OBJECT
public:
    explicit LevelChart(QWidget* parent = nullptr);
    void SetCounts(const LevelCounts& counts);
    const LevelCounts& Counts() const { return Shown; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LevelCounts Shown{};
};

} // namespace editor
