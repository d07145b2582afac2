#pragma once

/// Offers the "rider" object builder, and the riders' clips, outfit textures and board meshes as resources.
void RegisterRiderBuilders();
