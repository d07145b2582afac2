/*
 * Fills the dialog template with its texts; an empty decline label leaves the player just the
 * accept button.
 */
#pragma once

#include "host/overlay/ModalPanel.h"
#include "host/overlay/SystemOverlay.h"

/// A message with one button or two.
class DialogPanel : public ModalPanel {
public:
    explicit DialogPanel(const SystemDialog& dialog) : ModalPanel("Prefabs/Host/Dialog", dialog.onClosed) {
        SetText("TITLE", dialog.title);
        SetText("MESSAGE", dialog.message);
        SetButtons(dialog.accept, dialog.decline);
    }
};
