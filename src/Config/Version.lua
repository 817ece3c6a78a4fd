return "mosk_v1.0.6.0510"
