// "Download Trunked Data": reads the talkgroup IDs and priority marks of the
// ticked banks from the BC245XLT into its console's talkgroup grid.
#pragma once

#include "transferframe.h"

class QCheckBox;

class frmDownloadtrs : public TransferFrame {
    Q_OBJECT
public:
    explicit frmDownloadtrs(QWidget* parent = nullptr);

    // Ticked when the window opens: the alpha tags of the slots read are cleared.
    QCheckBox* Check1;

    // "Download Now": the download, then the window closes itself.
    void Command1_Click() override;
};
