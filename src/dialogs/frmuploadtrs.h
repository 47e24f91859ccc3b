// "Upload Trunked Data": writes the talkgroup IDs and priority marks of the
// ticked banks from the BC245XLT console's talkgroup grid into the scanner.
#pragma once

#include "transferframe.h"

class frmUploadtrs : public TransferFrame {
    Q_OBJECT
public:
    explicit frmUploadtrs(QWidget* parent = nullptr);

    // "Upload Now": the upload, then the window closes itself.
    void Command1_Click() override;
};
