#pragma once

#include "forms/fields.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "shell/setup_store.h"

namespace zovrek {

class SetupWindow : public Form {
public:
    explicit SetupWindow(UiContext& context);

    void OnLoad();
    void OnEdit();
    void OnSave();
    void OnClose();

private:
    struct Password {
        UserKind kind;
        TextBox* box;
        bool changed = false;
    };

    void Form_Load() override;

    TextBox* textField(const QString& name, const char* column);
    TextBox* numberField(const QString& name, const char* column);
    TextBox* passwordField(UserKind kind);
    void showPasswords();
    void chooseLetterHead();
    SetupChange readEntry() const;

    Button* cmdedit = make<Button>("cmdedit", "&Edit", [this] { OnEdit(); });
    Button* cmdclose = make<Button>("cmdclose", "&Close", [this] { OnClose(); });
    std::vector<std::pair<TextBox*, const char*>> texts_;
    std::vector<std::pair<TextBox*, const char*>> numbers_;
    std::vector<Password> passwords_;
    TextBox* txtAuthority = nullptr;
    DateBox* dtpLicenceDate = nullptr;
    CheckBox* chkRent = nullptr;
    QWidget* fraEntry = nullptr;
    PictureBox* Image1 = new PictureBox{"Image1", {380, 84}};
    std::optional<QByteArray> letterHead_;
};

} // namespace zovrek
