/// Getting past whatever a level puts between the player and the next shot: intros, tutorials and offers.
#pragma once

namespace glint {

class Driver;

/// Does the one thing that the screen asks for, spending nothing and declining every offer. False if it asks nothing.
bool AnswerPrompt(Driver& driver);

}  // namespace glint
