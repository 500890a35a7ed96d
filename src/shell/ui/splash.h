#pragma once

#include "forms/form.h"

namespace zovrek {

// Reads what the run needs once, shows the firm and the year, and hands over after a few seconds, on Esc or
// on a click.
class Splash : public Form {
public:
    Splash(UiContext& context, std::function<void()> handOver);

private:
    void mouseReleaseEvent(QMouseEvent*) override { finish(); }
    void paintEvent(QPaintEvent* event) override;
    void finish();

    std::function<void()> handOver_;
};

// The splash and the login: without a frame, and not in the taskbar, which shows the program only once it has
// its main window.
inline constexpr Qt::WindowFlags startWindowFlags = Qt::Tool | Qt::FramelessWindowHint;

// Puts a window without a frame in the middle of the screen.
void centreOnScreen(QWidget& window);

} // namespace zovrek
