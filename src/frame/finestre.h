#pragma once

/// The names by which the child windows ask the Workspace for each other.
namespace velmora::finestre {

inline constexpr auto Introduzione = "IntroduzioneForm";
inline constexpr auto Sezione1 = "Sezione1Form";
inline constexpr auto Sezione2 = "Sezione2Form";
inline constexpr auto Sezione3 = "Sezione3Form";
inline constexpr auto Sezione4 = "Sezione4Form";
inline constexpr auto Anteprima = "Preview";

} // namespace velmora::finestre
