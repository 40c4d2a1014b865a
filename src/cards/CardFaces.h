#pragma once

#include "engine/render/Picture.h"

namespace engine {
class Resources;
}

namespace concent {

// Draws the twenty card faces and registers them as "card/card00" … "card/card19".
void RegisterCardFaces(engine::Resources& resources);

// The card back every card shares: a lattice of small diamonds.
engine::PicturePtr DrawCardBack();

}  // namespace concent
