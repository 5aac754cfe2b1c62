#include "rendering.h"

#include <QDir>
#include <QWidget>

#include <cmath>
#include <map>

namespace testing_support {

namespace {

double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The roles in QPalette's order, as qt6ct and Qt list them.
QPalette FromRoles(const QStringList& colours) {
    QPalette palette;
    for (int role = 0; role < colours.size(); ++role)
        palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(colours[role]));
    return palette;
}

} // namespace

QString DiffersFromKeptRendering(QWidget& window, const QString& name) {
    const QImage drawing = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString kept =
        QStringLiteral(LUMERKA_SOURCE_DIR "/tests/renderings/") + name + QStringLiteral(".png");
    if (qEnvironmentVariableIsSet("LUMERKA_RENDERINGS_UPDATE")) {
        QDir().mkpath(QStringLiteral(LUMERKA_SOURCE_DIR "/tests/renderings"));
        return drawing.save(kept) ? QString() : QStringLiteral("cannot write ") + kept;
    }
    const QImage expected = QImage(kept).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        return QStringLiteral("no kept rendering ") + kept;
    if (expected.size() != drawing.size())
        return QStringLiteral("size %1×%2, kept %3×%4")
            .arg(drawing.width())
            .arg(drawing.height())
            .arg(expected.width())
            .arg(expected.height());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (drawing.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    if (differing == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at %2, %3")
        .arg(differing)
        .arg(first.x())
        .arg(first.y());
}

double Contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

double TextContrast(const QImage& drawing, const QRect& region) {
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[drawing.pixel(x, y)];
    QRgb behind = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            behind = colour;
            most = count;
        }
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, Contrast(QColor(behind), QColor(colour)));
    return best;
}

QPalette AdwaitaDark() {
    QPalette palette =
        FromRoles({"#eeeeec", "#353535", "#4a4a4a", "#3e3e3e", "#1c1c1c", "#2a2a2a", "#ffffff",
                   "#ffffff", "#eeeeec", "#2d2d2d", "#353535", "#000000", "#15539e", "#ffffff",
                   "#3584e4", "#1b6acb", "#303030", "#000000", "#353535", "#eeeeec", "#8a8a88"});
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor("#919190"));
    return palette;
}

QPalette Qt6ctDarker() {
    return FromRoles({"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                      "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                      "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff", "#80ffffff"});
}

} // namespace testing_support
