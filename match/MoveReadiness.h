#pragma once
// The two flags through which the characters of the animated scenes tell their match controller
// whether a computer move may be shown now: `Pause` while a person's character is still walking
// or fighting, `botmove` while a computer's character is. The scene component that carries them
// (on the object "CurrentWrapper") implements this; the controller reaches it through a weak
// reference and this interface, as it reaches the other parts of its scene.
namespace Assets::Project::Kestrix {

class IMoveReadiness {
  public:
    virtual ~IMoveReadiness() = default;
    virtual bool GetPause() const = 0;
    virtual void SetPause(bool value) = 0;
    virtual bool GetBotmove() const = 0;
    virtual void SetBotmove(bool value) = 0;
};

}  // namespace Assets::Project::Kestrix
