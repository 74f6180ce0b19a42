#pragma once

#include "platform/controls/childwindow.h"

namespace velmora {

/// The form's cover and the directions for filling it in.
class IntroduzioneForm : public ChildWindow
{
    Q_OBJECT

public:
    IntroduzioneForm();

    bool hasControlBox() const override { return false; }
};

} // namespace velmora
