// What nearly every component's header uses: Component itself, and the widgets it may hold a Ref to.
#pragma once

#include "engine/scene/component.h"

namespace tessara {

class Animator;
class Button;
class Canvas;
class Graphic;
class Image;
class InputField;
class Layout;
class Particles;
class ScrollView;
class Slider;
class Text;

}  // namespace tessara
