#pragma once

#include <memory>
#include <string>

class Texture;

/// The texture of an outfit in Riders/Outfits, or null when there is none of that id.
///
/// An outfit fills the {blanks} of Riders/Outfit.svg; the entry "default" fills those that it leaves. A value that
/// starts with "@" stands for the drawing Riders/Prints/NAME.svg, which may have blanks of its own.
std::shared_ptr<Texture> BuildOutfitTexture(const std::string& id);
