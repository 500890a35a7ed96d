#pragma once

#include "db/passwords.h"
#include "forms/fields.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace zovrek {

class Login : public Form {
public:
    Login(UiContext& context, std::function<void(UserKind)> admit, std::function<void()> exit);

private:
    void paintEvent(QPaintEvent* event) override;
    void SetCaptionFonts();
    void checkPassword();

    std::function<void(UserKind)> admit_;
    DropList* cboUser = make<DropList>("cboUser");
    TextBox* txtPassword = make<TextBox>("txtPassword");
    Button* Command1 = make<Button>("Command1", "Exit");
};

} // namespace zovrek
