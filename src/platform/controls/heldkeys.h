#pragma once

namespace velmora {

/// Keeps a held key from running a command again and again. The auto-repeats of Enter and Space never reach a button,
/// nor any control of a dialog, where Enter would press the default button: each command and each answer takes a
/// press of its own. Held keys still repeat where they type or move, as in a text box or a grid. Once, for the whole
/// application.
void keepHeldKeysToOnePress();

} // namespace velmora
