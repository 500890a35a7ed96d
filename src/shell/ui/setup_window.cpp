#include "shell/ui/setup_window.h"

#include "common/error_log.h"
#include "db/setup_row.h"
#include "forms/arrange.h"

namespace zovrek {

SetupWindow::SetupWindow(UiContext& context) : Form(context, "frmSetup", "Setup...")
{
    txtAuthority = textField("txtAuthority", "AUTHORITY");
    std::vector<std::vector<Piece>> firm{
        {"Authority :", txtAuthority, "City :", textField("txtCity", "CITY")},
        {"Address1 :", textField("txtAddress1", "ADDRESS1"),
         "Address2 :", textField("txtAddress2", "ADDRESS2")},
        {"Tele :", textField("txtTelephone1", "TELEPHONE_NO1"),
         "Tele :", textField("txtTelephone2", "TELEPHONE_NO2")},
        {"Fax :", textField("txtFAX", "FAX"), "E Mail :", textField("txtEMail", "EMAIL")},
        {"Licence No :", textField("txtLicence", "LICENCE_NO"), "PAN No :", textField("txtPANNo", "PAN_NO")}};
    dtpLicenceDate = make<DateBox>("dtpLicenceDate", "dd/MMMM/yyyy");
    dtpLicenceDate->mayBeEmpty = true;
    TextBox* txtRemark1 = textField("txtRemark1", "REMARK1");

    QWidget* passwords = frame("fraPasswords", "Set Passwords...",
                               grid({{"Supervisor :", passwordField(UserKind::Supervisor)},
                                     {"Deposit :", passwordField(UserKind::Deposit)},
                                     {"Delivery :", passwordField(UserKind::Delivery)},
                                     {"General :", passwordField(UserKind::General)}}));

    TextBox* txtMinDays = numberField("txtMinDays", "MIN_DAYS");
    chkRent = make<CheckBox>("chkRent", "Yes");
    TextBox* txtMonth = numberField("txtMonth", "MIN_MONTHS");
    TextBox* txtRent = numberField("txtRent", "RENT_RS");
    TextBox* txtWHRremark = textField("txtWHRremark", "WHR_REMARK1");
    txtWHRremark->normalise = [txtWHRremark] { txtWHRremark->setText(txtWHRremark->trimmed()); };
    QLayout* rules = grid({{"Minimum Days for Rent Calculation : ", row({txtMinDays, "Days", stretch()})},
                           {"Rent Exemption for Same Date :", chkRent},
                           {"Default Deposit of Goods for : ", row({txtMonth, "Months", stretch()})},
                           {"Monthly Rent (Rs.) :", row({txtRent, stretch()})},
                           {"Default Remark for WHR :", txtWHRremark},
                           {"Next Fumigation after :",
                            row({numberField("txtFumigation", "NEXT_FUMIGATION"), "Months", stretch()})}});

    auto* cmdPhoto =
        make<Button>("cmdPhoto", "Click to Change Letter Head...", [this] { chooseLetterHead(); });
    auto* cmdadd = make<Button>("cmdadd", "&Save", [this] { OnSave(); });
    firm.push_back({"Valid upto :", row({dtpLicenceDate, stretch()}),
                    "Reg No :", textField("txtRegNo", "REGISTRATION_NO")});
    firm.push_back({"Remark :", txtRemark1});
    for (Button* button : {cmdadd, cmdedit, cmdclose}) {
        button->causesValidation = false;
        button->setMinimumHeight(32);
        setBold(button);
    }
    auto* help = new HelpImage{context.prompts, "For any querries, contact your System Administrator."};

    fraEntry = frame("fraEntry", {}, column({grid(firm), row({grow(passwords, 2), grow(rules, 3)})}));
    setContent(column({fraEntry, row({frame("fraPhoto", "Photo...", column({Image1, cmdPhoto})),
                                      grow(frame("fratoolbar", "Actions...", colours::grey,
                                                 row({cmdadd, cmdedit, cmdclose, help})))})}),
               11700, 7000);
    setCancelButton(cmdclose);
}

TextBox* SetupWindow::textField(const QString& name, const char* column)
{
    return texts_.emplace_back(make<TextBox>(name), column).first;
}

TextBox* SetupWindow::numberField(const QString& name, const char* column)
{
    return numbers_.emplace_back(sized(make<NumberBox>(name), 8), column).first;
}

TextBox* SetupWindow::passwordField(UserKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    auto* box = make<TextBox>("txtPassword" + QString::number(index + 1), upperName);
    box->maskAsPassword();
    box->setMaxLength(longestPassword);
    box->onType = [this, index] {
        passwords_[index].changed = true;
        passwords_[index].box->setPlaceholderText({});
    };
    // Rubbing the filler out leaves an empty password.
    box->onKeyDown = [box](const QKeyEvent& event) {
        if (!box->placeholderText().isEmpty() &&
            (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace))
            box->onType();
        return false;
    };
    passwords_.push_back({kind, box});
    return box;
}

void SetupWindow::Form_Load()
{
    OnLoad();
    const Record setup = readSetup(db, "*");
    for (const auto& [box, column] : texts_)
        box->setText(setup[column].text());
    for (const auto& [box, column] : numbers_)
        box->setNumber(setup[column].decimal());
    dtpLicenceDate->setDate(setup["LICENCE_DATE"].date());
    chkRent->setChecked(setup["FIRST_DAY"].text() == "Yes");
    showPasswords();
    Image1->ShowPhoto(setup["PHOTO_LEN"].integer() < 1 ? QByteArray{} : setup["PHOTO"].bytes());
}

void SetupWindow::showPasswords()
{
    for (Password& password : passwords_) {
        // The filler is no text of the box, so that no part of it can end up in a new password.
        const bool isSet = !readSetup(db, passwordColumn(password.kind))[0].text().isEmpty();
        password.box->clear();
        password.box->setPlaceholderText(isSet ? "||||||||" : "");
        password.changed = false;
    }
}

void SetupWindow::OnLoad()
{
    cmdclose->setText("&Close");
    focus(cmdedit);
    fraEntry->setEnabled(false);
}

void SetupWindow::OnEdit()
{
    cmdclose->setText("&Cancel");
    fraEntry->setEnabled(true);
    focus(txtAuthority);
}

void SetupWindow::OnClose()
{
    if (fraEntry->isEnabled())
        OnLoad();
    else
        unload();
}

SetupChange SetupWindow::readEntry() const
{
    SetupChange change{.columns = {{"LICENCE_DATE", dtpLicenceDate->date()},
                                   {"FIRST_DAY", chkRent->isChecked() ? "Yes" : "No"}},
                       .letterHead = letterHead_};
    for (const auto& [box, column] : texts_)
        change.columns.emplace_back(column, box->text());
    for (const auto& [box, column] : numbers_)
        change.columns.emplace_back(column, box->number());
    for (const Password& password : passwords_)
        if (password.changed)
            change.passwords[password.kind] = password.box->text();
    return change;
}

void SetupWindow::OnSave()
{
    if (!ValidateForm())
        return;
    try {
        const WaitCursor waitCursor;
        saveSetup(db, readEntry());
    } catch (const Error& error) {
        ErrorLog(context.platform, LogFile::General, error, windowTitle());
        return showError(context.prompts, error, "Error Prompt=" + QString::number(error.number()));
    }
    OnLoad();
    showPasswords();
}

void SetupWindow::chooseLetterHead()
{
    if (const std::optional<PictureFile> picture = choosePicture(context.prompts)) {
        letterHead_ = picture->bytes;
        Image1->ShowPhoto(picture->bytes);
    }
}

} // namespace zovrek
