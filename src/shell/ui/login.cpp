#include "shell/ui/login.h"

#include "forms/arrange.h"
#include "shell/ui/splash.h"

#include <QPainter>

namespace zovrek {

namespace {

const QString ButtonFontName = "Old English Text MT";
const QString LabelFontName = "System";

// All that is seen of the window.
constexpr QRect oval{150, 72, 350, 228};

} // namespace

Login::Login(UiContext& context, std::function<void(UserKind)> admit, std::function<void()> exit)
    : Form(context, "frmAuthority", "Password Verification..."), admit_(std::move(admit))
{
    const auto caption = [](const char* text, const char* name, const QColor& colour) {
        QLabel* line = label(text, name);
        line->setAlignment(Qt::AlignCenter);
        setTextColour(line, colour);
        return line;
    };
    const auto middle = [](QWidget* widget) { return row({stretch(), widget, stretch()}); };
    const QColor lightYellow{255, 255, 192};
    QLayout* fields =
        column({stretch(), caption("P a s s w o r d  V e r i f i c a t i o n", "Label3", {255, 110, 100}),
                caption("Enter User Name", "Label1", lightYellow), middle(sized(cboUser, 20)),
                caption("Enter Password", "Label2", lightYellow), middle(sized(txtPassword, 20)),
                middle(Command1), stretch()});
    fields->setSpacing(3);
    setLayout(fields);
    setFixedSize(566, 397);
    fields->setContentsMargins(oval.left(), oval.top() + 18, width() - oval.right(),
                               height() - oval.bottom());
    SetCaptionFonts();
    setWindowFlags(startWindowFlags);
    setMask({oval, QRegion::Ellipse});
    centreOnScreen(*this);

    ListEntries kinds;
    for (const UserKind kind :
         {UserKind::Delivery, UserKind::Deposit, UserKind::General, UserKind::Supervisor})
        kinds.push_back({static_cast<Id>(kind), userKindName(kind)});
    cboUser->FillList(kinds);
    cboUser->keys[Qt::Key_Return] = [this] {
        if (cboUser->chosenId())
            focus(txtPassword);
    };
    txtPassword->maskAsPassword();
    txtPassword->setMaxLength(longestPassword);
    txtPassword->onLeave = [this] { checkPassword(); };
    txtPassword->keys[Qt::Key_Return] = [this] {
        if (cboUser->chosenId())
            focus(Command1);
    };
    Command1->onClick = [this, exit = std::move(exit)] {
        if (admit_)
            exit();
    };
    restoreFocus();
}

void Login::SetCaptionFonts()
{
    Command1->setFont(QFont{QStringList{ButtonFontName, "Noto Serif"}, 15});
    for (QLabel* line : findChildren<QLabel*>())
        line->setFont(QFont{QStringList{LabelFontName, "Noto Sans"}, 10, QFont::Bold});
}

void Login::paintEvent(QPaintEvent*)
{
    QRadialGradient glow{oval.center(), oval.width() / 2.0};
    glow.setStops({{0, {35, 70, 125}}, {1, {12, 28, 60}}});
    QPainter{this}.fillRect(rect(), glow);
}

// Runs whenever the password box is left. A wrong password gets no message, only the focus on Exit.
void Login::checkPassword()
{
    if (!cboUser->chosenId() || !admit_)
        return;
    const auto kind = static_cast<UserKind>(*cboUser->chosenId());
    if (!passwordMatches(db, kind, txtPassword->text()))
        return focus(Command1);
    txtPassword->clear();
    hide();
    std::exchange(admit_, nullptr)(kind);
}

} // namespace zovrek
