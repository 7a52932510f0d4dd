// Switches of the running program that several windows read; one instance, owned by the
// program and passed by reference to the windows that use it.
#pragma once

namespace sorvo {

struct TProgramFlags {
    // Shows the developer panels, the legacy-file button and the expert fields of the
    // materials editor. Toggled in the About window; not stored.
    bool ExpertMode = false;
};

} // namespace sorvo
