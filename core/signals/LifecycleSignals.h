/*
 * Gives each event its own empty class, so the type alone tells signals with the same payload
 * apart when they are injected or bound to commands. The template arguments are the values a
 * dispatch carries.
 */
#pragma once

#include "core/scenes/ScenesData.h"
#include "engine/di/Signal.h"

namespace campfire {

class LoaderContextRoot;

// Signals of start-up, scene changes and the application's lifecycle.
class LoaderContextStartSignal : public engine::di::Signal<LoaderContextRoot*> {};
class GameContextStartSignal : public engine::di::Signal<> {};
class RequestStaticSceneChangeSignal : public engine::di::Signal<Static> {};
class SceneLoadStartSignal : public engine::di::Signal<Static> {};
class SceneLoadFinishSignal : public engine::di::Signal<Static> {};
// Dispatched by GameUpdateProviderService after its own OnFocus event, with the same flag.
class ApplicationFocusSignal : public engine::di::Signal<bool> {};
class ApplicationPauseSignal : public engine::di::Signal<bool> {};
class LoadGameMapSignal : public engine::di::Signal<> {};
class GetOutOfCutsceneSignal : public engine::di::Signal<> {};
// Map signals carry a Maps id, while the scene signals above carry a Static one.
class MapLoadedSignal : public engine::di::Signal<Maps> {};
class MapUnLoadedSignal : public engine::di::Signal<Maps> {};

}  // namespace campfire
