#include "deposit/ui/signature_popup.h"

#include "forms/arrange.h"

namespace zovrek {

SignaturePopup::SignaturePopup(Form& form, Prompts& prompts, const Control::Action& close)
    : form_(form), prompts_(prompts), cmdClosePhoto(form.make<Button>("cmdClosePhoto", "Cl&ose", close)),
      fraPhoto(frame("fraPhoto", "Add Signatures...", {128, 128, 255},
                     column({Image1, row({stretch(), cmdClosePhoto, stretch()})})))
{
    fraPhoto->setParent(&form);
    fraPhoto->hide();
}

void SignaturePopup::openOver(const QWidget* goods)
{
    floatOver(fraPhoto, goods, {0, 0, 297, 177});
    form_.focus(cmdClosePhoto);
    if (std::optional<PictureFile> picture = choosePicture(prompts_)) {
        PhotoFile = std::move(*picture);
        Image1->ShowPhoto(PhotoFile.bytes);
    }
}

void SignaturePopup::clear()
{
    PhotoFile = {};
    Image1->clearPicture();
}

} // namespace zovrek
