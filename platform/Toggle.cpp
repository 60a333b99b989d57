/*
 * Stores a changed state before notifying, so listeners read the new one.
 */
#include "platform/Toggle.h"

namespace plat {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) {
        return;
    }
    isOn_ = value;
    onValueChanged.Invoke(&Node(), "onValueChanged", value);
}

}  // namespace plat
