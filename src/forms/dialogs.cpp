#include "forms/dialogs.h"

#include "db/passwords.h"
#include "db/receipt_search.h"
#include "forms/arrange.h"
#include "forms/fields.h"
#include "forms/form.h"
#include "forms/lists.h"

namespace zovrek {

namespace {

class SearchDialog : public Form {
public:
    SearchDialog(UiContext& context, QString whrState, QString whrNew)
        : Form(context, "frmSearch", "Search..."), whrState_(std::move(whrState)), whrNew_(std::move(whrNew))
    {
        QLabel* heading = label("Type Party Name or WHR / Delivery Number to search");
        heading->setAlignment(Qt::AlignCenter);
        heading->setMargin(3);
        setBold(heading);
        setBackground(heading, Qt::black);
        setTextColour(heading, Qt::white);
        setBackground(this, {224, 224, 224});
        for (Button* button : {cmdOk, cmdCancel}) {
            setBold(button);
            setBackground(button, {192, 255, 255});
        }
        setContent(column({heading, txtName, grow(msfSearch), row({stretch(), cmdOk, cmdCancel})}), 5865,
                   6060);

        setCancelButton(cmdCancel);
        txtName->onType = [this] { SearchWHR(); };
        txtName->keys[Qt::Key_Down] = [this] { moveOn(); };
        msfSearch->onTake = [this] { take(); };
    }

    std::optional<SelectedReceipt> result;

private:
    void Form_Load() override { SearchWHR(); }

    void SearchWHR()
    {
        const WaitCursor waitCursor;
        msfSearch->fill({});
        msfSearch->fill(findReceipts(db, whrState_, whrNew_, txtName->text()));
    }

    void take()
    {
        const std::optional<Row> row = msfSearch->chosen();
        if (!row || (*row)["ALL_TRANSECTION"].integer() == 0 || (*row)["RECIEPT_NO"].decimal().isZero())
            return;
        result = {(*row)["ALL_TRANSECTION"].integer(), (*row)["RECIEPT_NO"].decimal()};
        unload();
    }

    QString whrState_;
    QString whrNew_;
    TextBox* txtName = make<TextBox>("txtName");
    RowList* msfSearch = make<RowList>(
        "msfSearch", std::vector<RowList::Column>{{"WHR", "RECIEPT_NO", 11}, {"PARTY", "PARTY_NAME"}});
    Button* cmdOk = make<Button>("cmdOk", "&Ok", [this] { take(); });
    Button* cmdCancel = make<Button>("cmdCancel", "&Cancel", [this] { unload(); });
};

class PasswordPrompt : public Form {
public:
    PasswordPrompt(UiContext& context, const QString& name) : Form(context, name, "Password")
    {
        QLabel* request = label("Enter Password for modification : ");
        setBold(request, 13);
        setTextColour(request, {64, 0, 0});
        txtPassword->maskAsPassword();
        txtPassword->setMaxLength(longestPassword);
        setBackground(this, colours::grey.darker());
        setContent(row({frame("fraPrompt", {}, {192, 192, 255}, row({request, txtPassword}))}), 6960, 1335);

        for (const int key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab})
            txtPassword->keys[key] = [this] {
                matched = passwordMatches(db, UserKind::Supervisor, txtPassword->text());
                unload();
            };
        formKeys[Qt::Key_Escape] = [this] { unload(); };
    }

    bool matched = false;

private:
    TextBox* txtPassword = make<TextBox>("txtPassword");
};

} // namespace

std::optional<SelectedReceipt> searchReceipt(UiContext& context, const QString& SearchWhrState,
                                             const QString& SearchWhrNew)
{
    SearchDialog dialog{context, SearchWhrState, SearchWhrNew};
    context.windows.showModal(dialog);
    return dialog.result;
}

bool supervisorApproves(UiContext& context, const QString& promptName)
{
    PasswordPrompt prompt{context, promptName};
    context.windows.showModal(prompt, Qt::Dialog | Qt::FramelessWindowHint);
    return prompt.matched;
}

} // namespace zovrek
