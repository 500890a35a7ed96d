#pragma once

#include "forms/ui_context.h"

#include <QMenu>

namespace zovrek {

// The menu of the icon in the notification area. Its items pass over their own failures.
class TrayMenu : public QMenu {
public:
    TrayMenu(UiContext& context, QWidget& mainWindow, std::function<void()> exit);

private:
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, std::function<void()> work);
};

} // namespace zovrek
