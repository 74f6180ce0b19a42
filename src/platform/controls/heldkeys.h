#pragma once

namespace velmora {

/// Keeps a held key from running a command again and again. The auto-repeats of Enter and Space never reach a button,
/// nor any control of a dialog that does not take text (Enter, which would press the default button, not even a
/// one-line box there): each command and each answer takes a press of its own. Held keys still repeat where they type
/// or move, as in a text box or a grid. Once, for the whole application.
void keepHeldKeysToOnePress();

} // namespace velmora
