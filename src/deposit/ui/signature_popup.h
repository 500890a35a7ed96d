#pragma once

#include "forms/fields.h"
#include "forms/form.h"
#include "forms/pictures.h"

namespace zovrek {

// The depositor's signature, in a frame that comes up over the entry.
class SignaturePopup {
public:
    SignaturePopup(Form& form, Prompts& prompts, const Control::Action& close);

    QWidget* widget() const { return fraPhoto; }
    // Comes up and asks for a picture file at once.
    void openOver(const QWidget* goods);

    void clear();
    void ShowPhoto(const QByteArray& stored) { Image1->ShowPhoto(stored); }
    // The picture chosen for this entry, as it was shown; empty when none was chosen.
    const QByteArray& chosen() const { return PhotoFile.bytes; }

private:
    Form& form_;
    Prompts& prompts_;
    PictureFile PhotoFile;
    PictureBox* Image1 = new PictureBox{"Image1", {281, 113}};
    Button* cmdClosePhoto;
    QWidget* fraPhoto;
};

} // namespace zovrek
