// The plain textured shader, under the name that ImagePlane asks for.
#include "Unlit"
