#include "typed_dialogues.h"

namespace typing {

const std::vector<TypedDialogue>& arraysDialogues() {
    static const std::vector<TypedDialogue> dialogues = {};
    return dialogues;
}

} // namespace typing
