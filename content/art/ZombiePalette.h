#pragma once
// The zombies' colours and sizes, smallest (index 0, Size1) to largest (index 3, Size4): one skin per
// size so a stack reads its size at a glance, muted clothes so the skin carries the colour.
#include "platform/core/Color.h"

#include <array>

namespace Veltmoor
{

struct ZombiePalette
{
    static constexpr int SizeCount = 4;
    static constexpr std::array<Platform::Color, SizeCount> Skin{
        Platform::Color::Hex(0x8BD66B), Platform::Color::Hex(0x5FBF8F), Platform::Color::Hex(0x4FA3B8),
        Platform::Color::Hex(0x8A79D6)};
    static constexpr Platform::Color ClothesBrown = Platform::Color::Hex(0x6B5B4E);
    static constexpr Platform::Color ClothesBlue = Platform::Color::Hex(0x4E5B6B);
    static constexpr Platform::Color Eye = Platform::Color::Hex(0xFFF6D5);
    static constexpr Platform::Color Pupil = Platform::Color::Hex(0x1B1B1B);
    /// Fill of the health bar over a zombie (UiFactory::ProgressBar draws the track): the lives red, so
    /// what a zombie loses reads as the same thing the player fears losing.
    static constexpr Platform::Color HealthFill = Platform::Color::Hex(0xFF5A6E);
    /// Scale of the whole ragdoll per size, on the unit-scale body the boxes are given for.
    static constexpr std::array<float, SizeCount> Scale{0.9f, 1.15f, 1.45f, 1.85f};

    /// Neighbouring sizes swap shirt and trousers, so two sizes side by side never dress alike.
    static constexpr Platform::Color Shirt(int size) { return size % 2 == 0 ? ClothesBrown : ClothesBlue; }
    static constexpr Platform::Color Trousers(int size) { return size % 2 == 0 ? ClothesBlue : ClothesBrown; }
    /// `size` clamped into 0..SizeCount-1, so a bad index still gets a zombie.
    static constexpr int Clamp(int size) { return size < 0 ? 0 : (size >= SizeCount ? SizeCount - 1 : size); }
};

} // namespace Veltmoor
