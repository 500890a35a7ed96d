#include "shell/menus.h"
#include "whole/program_test.h"

#include <QMdiArea>

namespace zovrek {
namespace {

class EveryWindow : public ProgramTest {
protected:
    void openAll(const std::vector<MenuItem>& items)
    {
        for (const MenuItem& item : items) {
            openAll(item.items);
            if (!item.opens)
                continue;
            SCOPED_TRACE(item.name);
            closeAll();
            auto* action = mainWindow->findChild<QAction*>(item.name);
            EXPECT_EQ(action->isVisible(), item.rights != Nobody);
            if (action->isVisible())
                action->trigger();
            else
                context.windows.open(item.opens);
            QApplication::processEvents();
            expectShown(item.opens);
        }
    }

    void expectShown(const QString& window)
    {
        EXPECT_THAT(std::exchange(user.told, {}), testing::IsEmpty());
        Form* form = context.windows.active();
        ASSERT_TRUE(form && form->isVisible());
        EXPECT_EQ(form->objectName(), window);
        const QRect client = mainWindow->findChild<QMdiArea*>()->rect();
        const QSize needed = form->minimumSize();
        EXPECT_TRUE(client.contains(form->parentWidget()->geometry()) && needed.width() <= client.width() &&
                    needed.height() <= client.height())
            << "It needs " << needed.width() << 'x' << needed.height();
    }
};

TEST_F(EveryWindow, OpensFromItsMenuItemOrButtonWithoutAMessageAndFitsTheScreen)
{
    for (const bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "filled book" : "empty book");
        if (filled)
            fillBook();
        openAll(menuBarItems());
        openAll(toolbarItems());
    }
    EXPECT_EQ(mainWindow->size(), QSize(1366, 720));
}

} // namespace
} // namespace zovrek
