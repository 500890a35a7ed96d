#pragma once

#include "forms/arrange.h"
#include "forms/fields.h"
#include "forms/form.h"

namespace zovrek {

// Two pictures that take turns at one spot, four times a second.
QWidget* blinkingPictures(const QString& firstName, const QString& secondName);

class AboutWindow : public Form {
public:
    explicit AboutWindow(UiContext& context);

private:
    void Form_Load() override;
    void StartSysInfo();

    QLabel* Label3 = label({}, "Label3");
    Button* cmdOK = make<Button>("cmdOK", "OK", [this] { unload(); });
    Button* cmdSysInfo = make<Button>("cmdSysInfo", "System Info...", [this] { StartSysInfo(); });
};

} // namespace zovrek
