// "Download Conventional Data": reads the channels of the ticked banks from
// the scanner into the active console's channel grid.
#pragma once

#include "transferframe.h"

class frmDownload : public TransferFrame {
    Q_OBJECT
public:
    explicit frmDownload(QWidget* parent = nullptr);

    // "Download Now": the download, then the window closes itself.
    void Command1_Click() override;
};
