// "Upload Conventional Data": writes the channels of the ticked banks from
// the active console's channel grid into the scanner; on the BC245XLT the
// first trunked channel of each bank also has its trunking system type
// chosen in Form3.
#pragma once

#include "transferframe.h"

class frmUpload : public TransferFrame {
    Q_OBJECT
public:
    explicit frmUpload(QWidget* parent = nullptr);

    // "Upload Now": the upload, then the window closes itself.
    void Command1_Click() override;
};
