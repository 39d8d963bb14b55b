#pragma once
// OpenGL 3.3 core entry points. The GL vendor library (GLVND) dispatches them to whichever
// context is current, the offscreen EGL one included, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
