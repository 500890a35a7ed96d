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

// Puts a window without a frame in the middle of the screen.
void centreOnScreen(QWidget& window);

} // namespace zovrek
