#pragma once

/// The builder "course", its components, and the meshes "Scenery/Models/NAME".
void RegisterCourseTypes();
